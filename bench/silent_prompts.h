#pragma once

#include "ui/prompts.h"

namespace bexil::bench {

// Shows nothing: a notice's fixed display time is no part of a command's speed. Questions
// are answered yes; the docked notice counts as open until its auto-closing call.
class SilentPrompts : public ui::Prompts {
public:
    void showNotice(const QString&, const QString&, bool, int) override {}
    void showNoticeDocked(const QString&, const QString&, const QString&, bool autoClose, int) override
    {
        open_ = !autoClose;
    }
    bool isNoticeOpen() const override { return open_; }
    void message(const QString&, ui::MessageIcon, const QString&) override {}
    bool askYesNo(const QString&, ui::MessageIcon, const QString&) override { return true; }

private:
    bool open_ = false;
};

}  // namespace bexil::bench
