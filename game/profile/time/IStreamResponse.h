#pragma once

#include <string>

#include "game/profile/time/IConnection.h"

namespace Quorvale::Services::Api {

// Reads a server's whole answer from a stream.
class IStreamResponse {
public:
    virtual ~IStreamResponse() = default;
    // The answer as text; empty text on a read error. A missing stream throws.
    virtual std::string GetResponse(NetworkStream* stream) = 0;
};

}  // namespace Quorvale::Services::Api
