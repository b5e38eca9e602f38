#pragma once

#include <exception>
#include <string>

namespace engine::detail {

// what() of a std::exception, "unknown exception" for anything else thrown.
std::string ExceptionText(const std::exception_ptr& exception);

}  // namespace engine::detail
