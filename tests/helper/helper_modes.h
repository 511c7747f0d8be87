#pragma once
// The jobs evac_test_helper can run as a child process; each takes the arguments after
// its mode name and returns the exit code.

namespace evac_test_helper {

/// prefs-storm PATH FIRST: opens the SQLite store at PATH and, for seq = FIRST, FIRST+1, ...,
/// stores "k<seq>" (an int for even seq, the string "v<seq>" for odd) and then "progress" = seq,
/// printing "<seq>\n" on stdout only after both writes returned. Runs until killed
/// (or a million rounds).
int PrefsStorm(int argc, char** argv);

/// progress-storm PATH FIRST: opens the SQLite store at PATH and, for seq = FIRST, FIRST+1, ...,
/// saves progress action seq of tests/progress/progress_plan.h through the game's setters,
/// printing "<seq>\n" on stdout only after every write of it landed. Runs until killed.
int ProgressStorm(int argc, char** argv);

}  // namespace evac_test_helper
