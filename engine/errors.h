#pragma once
// Failures that are not faults of what the user typed: they end the current command and reach
// the application's error report. Messages are UTF-8, ready to show.

#include <stdexcept>
#include <string>

namespace engcalc {

class ReportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that passed a check is still not a number.
class ConversionError : public ReportedError {
public:
    using ReportedError::ReportedError;
};

// The program's own arithmetic left the range of 64-bit reals or had no value.
class FloatingPointError : public ReportedError {
public:
    using ReportedError::ReportedError;
};

} // namespace engcalc
