#pragma once

namespace Quorvale::InfoScreens::Api {

// Something that moves on to its next page.
class INext {
public:
    virtual ~INext() = default;
    virtual void Next() = 0;
};

}  // namespace Quorvale::InfoScreens::Api
