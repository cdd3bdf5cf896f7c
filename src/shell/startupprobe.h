#pragma once

// For the start-up benchmark: with QUILLANE_STARTUP_PROBE set, the program prints the
// milliseconds since it started and ends as soon as the new-gradebook chooser is shown.
void installStartupProbe();
