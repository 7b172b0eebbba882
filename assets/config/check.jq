# Fails unless $file holds exactly one JSON value in which no object repeats a key. Run with --stream on the file
# and with the same file in $parsed: parsing keeps only the last of two equal keys, while the stream shows both.
def leaf_paths_of(events): [events | select(length == 2) | .[0]];

if ($parsed | length) != 1 then error("\($file) must hold one JSON value") else . end
| leaf_paths_of(inputs) as $written
| leaf_paths_of($parsed[0] | tostream) as $kept
| if ($written | length) == ($kept | length) then empty
  else error("\($file) repeats a key at \($written + $kept | group_by(.) | map(select(length != 2))[0][0])") end
