#pragma once
// One line of advice a person can act on, for the errors of printing. The error's own text
// stays the first line of any message; this is the line shown below it.

#include <exception>
#include <string>

#include "message.h"

namespace tapelink {

// The advice for `error` as a sentence the window translates (context "tagforge::Advice"), or
// an empty plain message when there is none.
tagforge::Message advice_message(const std::exception& error);
tagforge::Message advice_message(std::exception_ptr error);

// The advice for `error`, or empty text when there is nothing useful to add (the error
// already says what to do, or it is not one we know).
std::string advice_for(const std::exception& error);
std::string advice_for(std::exception_ptr error);

// The error's text, and the advice on a second line when there is one.
std::string message_with_advice(const std::exception& error);

}  // namespace tapelink
