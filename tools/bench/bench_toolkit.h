#pragma once
// The toolkit for the stages that draw or make windows, started once as for
// a program with windows; false without a display.
bool BenchToolkitStarted();
