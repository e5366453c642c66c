#pragma once

#include <memory>

#include "engine/serial/NrbfCodec.h"

namespace Quorvale::Tools {

// The base of records that can be deep-copied.
class CloneBaseObject {
public:
    virtual ~CloneBaseObject() = default;
    // A deep copy; a record that cannot be copied throws.
    virtual std::shared_ptr<CloneBaseObject> Clone() const = 0;
};

// Clone through the binary object form: `class SaveInfo : public Cloneable<SaveInfo>`. Every
// serialisable field is copied, objects it refers to included.
template <class Derived>
class Cloneable : public CloneBaseObject {
public:
    std::shared_ptr<CloneBaseObject> Clone() const override { return CloneAs(); }
    std::shared_ptr<Derived> CloneAs() const {
        std::shared_ptr<Derived> copy =
            engine::serial::DeepClone(static_cast<const Derived&>(*this));
        if (!copy) throw std::runtime_error("the record could not be cloned");
        return copy;
    }
};

}  // namespace Quorvale::Tools
