/*
 * Rethrows the stored exception so that the catch clauses can sort it by type; the pointer must
 * not be null.
 */
#include "engine/async/ExceptionText.h"

namespace engine::detail {

std::string ExceptionText(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine::detail
