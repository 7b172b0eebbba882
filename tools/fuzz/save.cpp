// Any bytes are either refused or give a save that can be written and read again unchanged.
//
// sources: src/platform/nrbf/*.cpp src/platform/text/Decimal.cpp
// sources: src/data/SaveDecoder.cpp src/data/SaveEncoder.cpp src/data/Enums.cpp
// seeds: tests/fixtures/saves/*.dat

#include <cstdlib>

#include "data/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace scrapline;
    std::optional<SaveData> save;
    try {
        save = DecodeSave({data, size});
    } catch (const nrbf::FormatError&) {
    } catch (const SaveRootError&) {
    } catch (const SaveMemberError&) {
    }
    if (save) {
        const std::string bytes = EncodeSave(*save);
        if (EncodeSave(DecodeSave(bytes).value()) != bytes) {
            std::abort();
        }
    }
    return 0;
}
