#pragma once

#include "host/HXVService.h"

/// Ties the callbacks of a host pick to the window that started it. The pick can outlast the window: once
/// the link is cut or destroyed, its callbacks do nothing. Each window has its own, so one that goes takes
/// nothing from another of its class.
class PickLink
{
public:
    using Objects = std::vector<IHXVElementDrawObj*>;

    template <class Window, class Picked>
    std::function<void(Picked&)> resultCallback(Window* window, void (Window::*onPickResult)(Picked&)) const
    {
        return [link = std::weak_ptr(m_link), token = m_token, window, onPickResult](Picked& objects) {
            if (!link.expired())
                (window->*onPickResult)(objects);
        };
    }

    /// For the callbacks that narrow a pick. Without a window they answer -1.
    std::function<int()> codeCallback(std::function<int()> code) const
    {
        return
            [link = std::weak_ptr(m_link), code = std::move(code)] { return link.expired() ? -1 : code(); };
    }

    /// Whether the host still has a result callback of this link, as it does while that pick runs.
    bool isHeldByPick() const { return m_token.use_count() > 1; }

    void cut() { m_link.reset(); }

private:
    std::shared_ptr<char> m_link = std::make_shared<char>();
    std::shared_ptr<char> m_token = std::make_shared<char>();
};
