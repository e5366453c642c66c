#pragma once

#include <string>

namespace Quorvale::Messages {

// The payload of one on-screen message; lists that show more derive their own.
class Message {
public:
    Message() = default;
    explicit Message(std::string text) : _text(std::move(text)) {}
    virtual ~Message() = default;

    virtual const std::string& Text() const { return _text; }

protected:
    std::string _text;
};

}  // namespace Quorvale::Messages
