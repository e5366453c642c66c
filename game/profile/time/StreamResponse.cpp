/*
 * Turns the open stream's answer into text, within limits on time and size.
 */
#include "game/profile/time/StreamResponse.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/TcpClient.h"

namespace Quorvale::Services::Impl {

std::string StreamResponse::GetResponse(Api::NetworkStream* stream) {
    if (stream == nullptr) throw std::invalid_argument("stream");
    auto text = stream->ReadToEnd(std::chrono::milliseconds(_readTimeOut), MaxAnswerBytes);
    // The reason goes to the log only; to the caller, a failed read looks like an empty answer.
    if (!text) {
        engine::Log::Warning("StreamResponse: no answer: " + stream->Error());
        return {};
    }
    return *text;
}

}  // namespace Quorvale::Services::Impl
