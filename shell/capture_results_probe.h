#pragma once
// Which sibling programs have results for a capture, under the names of any
// of their versions: the labels "Orvano", "Velquist" and "Sindro", in this
// order, of those that have. The storage keeps the program name it had.
#include <memory>
#include <string>
#include <vector>

class zvkQZRCaptureStorage;

std::vector<std::string> zvkProbeCaptureResults(const std::shared_ptr<zvkQZRCaptureStorage>& storage,
                                                const std::string& captureName);
