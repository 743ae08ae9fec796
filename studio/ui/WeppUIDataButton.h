#pragma once

// A studio button that stands for one item of a list: it carries the item's data and, after the
// button's own click (the shared click signal, then its click event), calls a typed callback with
// itself. A game derives its own class and names that class as TButton.

#include "studio/ui/WeppUINormalButton.h"

#include <functional>

namespace Quorvane {

template <class TButton, class TData> class WeppUIDataButton : public WeppUINormalButton {
public:
    const TData& ButtonData() const { return m_Data; }
    void SetButtonData(TData data) { m_Data = std::move(data); }

    void OnClick() override
    {
        WeppUINormalButton::OnClick();
        // Null when this button is not a TButton.
        if (OnClickAction)
            OnClickAction(dynamic_cast<TButton*>(this));
    }

    std::function<void(TButton*)> OnClickAction;

protected:
    TData m_Data{};
};

} // namespace Quorvane
