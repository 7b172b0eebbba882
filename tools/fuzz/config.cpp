// Any text either gives a configuration or one of the reader's two errors.
//
// sources: src/data/ConfigReader.cpp src/data/JsonNode.cpp src/data/Enums.cpp
// seeds: tests/fixtures/config.json

#include "data/ConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace scrapline;
    try {
        const GameMasterData config = ReadConfig({data, size});
        static_cast<void>(WhyUnplayable(config));
        static_cast<void>(IsAcceptedDownload(config));
    } catch (const ConfigSyntaxError&) {
    } catch (const ConfigValueError&) {
    }
    return 0;
}
