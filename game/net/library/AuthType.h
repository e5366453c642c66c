#pragma once

namespace Tindrel::Networking {

// The way of signing in to the backend; reported back with the sign-in's result.
enum class AuthType : int {
    Device = 0,
    Facebook = 1,
    Register = 2,
};

}  // namespace Tindrel::Networking
