#pragma once

#include <string>

#include "game/profile/time/IStreamResponse.h"

namespace Quorvale::Services::Impl {

// Reads a stream as text until the server closes it. The read is bounded by a time-out, so a
// server that accepts and never answers (or never closes) ends the read with empty text. The
// stream belongs to its connection, which closes it.
class StreamResponse : public Api::IStreamResponse {
public:
    static constexpr int DefaultReadTimeOut = 2000;  // ms
    static constexpr std::size_t MaxAnswerBytes = 4096;

    explicit StreamResponse(int readTimeOut = DefaultReadTimeOut) : _readTimeOut(readTimeOut) {}
    std::string GetResponse(Api::NetworkStream* stream) override;

private:
    int _readTimeOut;  // ms
};

}  // namespace Quorvale::Services::Impl
