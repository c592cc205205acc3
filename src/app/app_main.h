#pragma once

namespace rb {

// The rollbound program: parses the command line and runs the game.
int AppMain(int argc, char** argv);

}  // namespace rb
