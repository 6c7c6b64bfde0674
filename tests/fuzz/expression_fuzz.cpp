#include <cstdint>
#include <cstdlib>

#include "minigames/jianPan/expressions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dawdle::calc;
    try {
        const auto [value, status] = Expressions::Calculate({reinterpret_cast<const char*>(data), size});
        if (status != 0 && (status != Expressions::kMalformed || value != 0)) std::abort();
        if (FormatResult(value).empty()) std::abort();
    } catch (const EvaluationError&) {
        // The only kind of exception that the calculator is ready for.
    }
    return 0;
}
