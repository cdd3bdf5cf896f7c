#pragma once

// For the start-up benchmarks: with QUILLANE_STARTUP_PROBE set, the program ends as soon as
// the start page (or the new-gradebook chooser) is shown, or, with a gradebook named on the
// command line, as soon as the grid of its students has been painted for the first time. A
// message box shown first (the update question) is named on standard output and ends the
// program too.
void installStartupProbe();
