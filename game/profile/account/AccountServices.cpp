/*
 * Holds one process-wide AccountServices value, built on first use; Set and Reset overwrite it in
 * place, so references from Current stay valid.
 */
#include "game/profile/account/AccountServices.h"

#include <utility>

namespace {
AccountServices& Storage() {
    static AccountServices services;
    return services;
}
}  // namespace

AccountServices& AccountServices::Current() {
    return Storage();
}
void AccountServices::Set(AccountServices services) {
    Storage() = std::move(services);
}
void AccountServices::Reset() {
    Storage() = AccountServices();
}
