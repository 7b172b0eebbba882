# Joins its input files into the configuration document. config/NAME.json becomes the member NAME of "game_data",
# and text/CODE.json the translations of the language CODE.
reduce inputs as $content ({version: $version, game_data: {}};
    (input_filename | rtrimstr(".json") | split("/")) as [$folder, $name]
    | if $folder == "text" then .game_data.translations[$name] = $content else .game_data[$name] = $content end)
