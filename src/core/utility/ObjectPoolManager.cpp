/*
 * Keeps the copies for all pooled names in one list. `Start` fills it with inactive copies,
 * `GetPooledObject` hands out a free one or adds another, and `HideAllObjects` deactivates them
 * all.
 */
#include "core/utility/ObjectPoolManager.h"

#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"

namespace scrapline {

SceneObject* ObjectPoolManager::GetPooledObject(std::string_view gameObjectName) {
    for (const Handle<SceneObject>& pooled : _pooledObjects) {
        // The check covers the parents as well, so a copy under a hidden parent also counts as
        // free.
        if (pooled && !pooled->IsActiveInHierarchy() && pooled->name == gameObjectName) {
            // Nothing marks the copy as taken: until the caller activates it, another call for the
            // same name can return it again.
            return pooled.Get();
        }
    }
    const ObjectPoolItem* item = FindFirstIf(
        itemsToPool, [&](const ObjectPoolItem& candidate) { return candidate.objectToPool.Name() == gameObjectName; });
    return item != nullptr ? &AddObject(*item) : nullptr;
}

void ObjectPoolManager::HideAllObjects() {
    for (const Handle<SceneObject>& pooled : _pooledObjects) {
        if (pooled) {
            pooled->SetActive(false);
        }
    }
}

void ObjectPoolManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void ObjectPoolManager::Start() {
    for (const ObjectPoolItem& item : itemsToPool) {
        for (int i = 0; i < item.amountToPool; ++i) {
            AddObject(item);
        }
    }
}

SceneObject& ObjectPoolManager::AddObject(const ObjectPoolItem& item) {
    SceneObject& copy = item.objectToPool.Instantiate(*item.parent);
    copy.SetActive(false);
    _pooledObjects.emplace_back(copy);
    return copy;
}

}  // namespace scrapline
