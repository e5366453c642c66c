/*
 * Keeps one QualityServices, built on first use; Set replaces its whole content by move, and Reset
 * assigns a default-constructed one.
 */
#include "game/foundation/quality/QualityServices.h"

#include <utility>

namespace Quorvale::Quality {

namespace {
QualityServices& Storage() {
    static QualityServices services;
    return services;
}
}  // namespace

QualityServices& QualityServices::Current() {
    return Storage();
}
void QualityServices::Set(QualityServices services) {
    Storage() = std::move(services);
}
void QualityServices::Reset() {
    Storage() = QualityServices();
}

}  // namespace Quorvale::Quality
