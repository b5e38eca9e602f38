/*
 * Builds the throwing Set operations on the Try ones and narrows a list of exceptions to the
 * single one that faults the task. Each Set passes its attempt's answer to Require.
 */
#include "QModules/UserConsent/OneShotCompletion.h"

#include <stdexcept>
#include <utility>

namespace QModules::UserConsent {
namespace {

// Only the front entry counts: a null there gives the logic error even when a later entry holds an
// exception.
std::exception_ptr FirstOf(const std::vector<std::exception_ptr>& exceptions) {
    if (exceptions.empty() || exceptions.front() == nullptr) {
        return std::make_exception_ptr(std::logic_error("A completion was faulted without an exception."));
    }
    return exceptions.front();
}

}  // namespace

void OneShotCompletion::Require(bool finished) {
    if (!finished) {
        throw std::logic_error("The completion has already finished.");
    }
}

// The attempt runs first, as the argument; Require only judges its answer, so a throw means this
// call finished nothing.
void OneShotCompletion::SetCompleted() {
    Require(TrySetCompleted());
}

void OneShotCompletion::SetException(std::exception_ptr exception) {
    Require(TrySetException(std::move(exception)));
}

void OneShotCompletion::SetException(const std::vector<std::exception_ptr>& exceptions) {
    Require(TrySetException(exceptions));
}

bool OneShotCompletion::TrySetException(const std::vector<std::exception_ptr>& exceptions) {
    return TrySetException(FirstOf(exceptions));
}

void OneShotCompletion::SetCanceled() {
    Require(TrySetCanceled());
}

// The token is tested first, and the short circuit leaves the source untouched when it is not
// cancelled.
bool OneShotCompletion::TrySetCanceled(const engine::CancellationToken& token) {
    return token.IsCancellationRequested() && TrySetCanceled();
}

}  // namespace QModules::UserConsent
