#pragma once

#include <vector>

#include "platform/engine/Template.h"

namespace scrapline {

struct ObjectPoolItem {
    Template<SceneObject> objectToPool;  // its name is the pool's key
    Handle<SceneObject> parent;
    int amountToPool = 0;
};

// Copies of objects that come and go often. A copy is free while it is inactive: whoever takes one activates it, and
// deactivates it when done.
class ObjectPoolManager : public Component {
public:
    static inline Handle<ObjectPoolManager> Instance;

    // Makes one more when none is free. Null for a name that is not pooled.
    [[nodiscard]] SceneObject* GetPooledObject(std::string_view gameObjectName);
    void HideAllObjects();

    std::vector<ObjectPoolItem> itemsToPool;

private:
    void Awake() override;
    void Start() override;
    SceneObject& AddObject(const ObjectPoolItem& item);

    std::vector<Handle<SceneObject>> _pooledObjects;
};

}  // namespace scrapline
