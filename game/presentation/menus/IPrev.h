#pragma once

namespace Quorvale::InfoScreens::Api {

// Something that goes back to its previous page.
class IPrev {
public:
    virtual ~IPrev() = default;
    virtual void Prev() = 0;
};

}  // namespace Quorvale::InfoScreens::Api
