/*
 * Takes the place of the program's prompts for as long as the object lives, keeping each call as a
 * Prompt instead of showing it. The constructor remembers the prompts it found and the destructor
 * puts them back, so nested recorders must end in reverse order of creation.
 */
#include "support/recording_prompts.h"

namespace bexil::test {

RecordingPrompts::RecordingPrompts() : previous_(&ui::prompts()) { ui::setPrompts(this); }

// previous_ is not owned and must outlive this object. Null is passed rather than reinstalling the
// object being destroyed.
RecordingPrompts::~RecordingPrompts() { ui::setPrompts(previous_ == this ? nullptr : previous_); }

void RecordingPrompts::showNotice(const QString& heading, const QString& message, bool autoClose, int intervalMs)
{
    recorded.append({Prompt::Notice, heading, message, QString(), ui::MessageIcon::None, autoClose, intervalMs});
}

void RecordingPrompts::showNoticeDocked(const QString& heading, const QString& message, const QString& caption,
                                        bool autoClose, int intervalMs)
{
    recorded.append({Prompt::Docked, heading, message, caption, ui::MessageIcon::None, autoClose, intervalMs});
    // (true, 3000) closes the notice; (true, 0) or autoClose false leaves it open.
    dockedOpen = !(autoClose && intervalMs > 0);
}

void RecordingPrompts::message(const QString& text, ui::MessageIcon icon, const QString& title)
{
    recorded.append({Prompt::Message, QString(), text, title, icon, false, 0});
}

bool RecordingPrompts::askYesNo(const QString& text, ui::MessageIcon icon, const QString& title)
{
    recorded.append({Prompt::Question, QString(), text, title, icon, false, 0});
    // Answers are used up from the front, one for each question.
    return answers.isEmpty() ? true : answers.takeFirst();
}

QStringList RecordingPrompts::texts() const
{
    QStringList out;
    for (const Prompt& p : recorded)
        out << p.text;
    return out;
}

int RecordingPrompts::count(const QString& text) const { return texts().count(text); }

}  // namespace bexil::test
