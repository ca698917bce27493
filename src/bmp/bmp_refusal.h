#pragma once

#include <stdexcept>

// Thrown inside the BMP reader when a file is refused; the reader's entry
// points turn it into the reason they return.
struct BmpRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};
