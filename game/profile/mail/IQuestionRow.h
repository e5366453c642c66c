#pragma once

#include <string>

// One row of a feedback questionnaire as the form sees it: the row component of the question
// template implements it.
class IQuestionRow {
public:
    virtual ~IQuestionRow() = default;
    // Shows the question and resets the answer.
    virtual void Init(const std::string& message) = 0;
    // The question, ": " and the answer's name.
    virtual std::string Format() const = 0;
};
