#pragma once

#include <QList>
#include <QString>

#include "ui/prompts.h"

namespace bexil::test {

// One notice or message box as the user would have seen it.
struct Prompt {
    enum Kind { Notice, Docked, Message, Question } kind;
    QString heading;  // notices; empty for message boxes
    QString text;     // the message
    QString title;    // message-box title, or the docked caption
    ui::MessageIcon icon = ui::MessageIcon::None;
    bool autoClose = false;
    int intervalMs = 0;
};

// Records every prompt and answers questions from a queue (Yes when it runs dry).
// The docked notice counts as open from its first call until an auto-closing
// call with an interval arrives.
class RecordingPrompts : public ui::Prompts {
public:
    RecordingPrompts();
    ~RecordingPrompts() override;

    void showNotice(const QString& heading, const QString& message, bool autoClose, int intervalMs) override;
    void showNoticeDocked(const QString& heading, const QString& message, const QString& caption, bool autoClose,
                          int intervalMs) override;
    bool isNoticeOpen() const override { return dockedOpen; }
    void message(const QString& text, ui::MessageIcon icon, const QString& title) override;
    bool askYesNo(const QString& text, ui::MessageIcon icon, const QString& title) override;

    // The texts of the recorded prompts, in order.
    QStringList texts() const;
    int count(const QString& text) const;

    QList<Prompt> recorded;
    QList<bool> answers;
    bool dockedOpen = false;

private:
    ui::Prompts* previous_;
};

}  // namespace bexil::test
