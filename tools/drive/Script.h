#pragma once

#include <iosfwd>

namespace scrapline {

class Driver;

inline constexpr char ScriptHelp[] = R"(Commands, one to a line on standard input:
  wait SECONDS
  tap X Y | tap NAME     canvas pixels from the top left, or the centre of a named control
  hold NAME SECONDS
  drag X1 Y1 X2 Y2
  type TEXT
  away SECONDS           pause, move the wall clock, resume
  shot FILE.png
  look                   the visible labels and the controls in reach, as one line of JSON
A name is an object's path in the scene, or any unambiguous tail of it.)";

// Carries out the commands up to the end of the input. One that cannot be carried out throws DriveError, which names
// the line.
void RunScript(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace scrapline
