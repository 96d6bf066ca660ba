#include "model/edit_history.h"

#include <stdexcept>
#include <utility>

TEditHistory::TEditHistory(std::size_t steps) : Steps(steps)
{
    States.emplace_back();
}

void TEditHistory::Reset(TEvaluationSnapshot current)
{
    States.clear();
    States.push_back(std::move(current));
    Current = 0;
    HasSaved = true;
    Saved = 0;
    TypingKey = nullptr;
}

void TEditHistory::Record(TEvaluationSnapshot after, const void* typingKey)
{
    States.erase(States.begin() + static_cast<std::ptrdiff_t>(Current) + 1, States.end());
    if (HasSaved && Saved > Current)
        HasSaved = false;
    const bool sameTyping = typingKey && typingKey == TypingKey && Current > 0;
    TypingKey = typingKey;
    if (sameTyping) {
        States[Current] = std::move(after);
        return;
    }
    States.push_back(std::move(after));
    ++Current;
    if (States.size() <= Steps + 1)
        return;
    States.erase(States.begin());
    --Current;
    if (HasSaved && Saved == 0)
        HasSaved = false;
    else if (HasSaved)
        --Saved;
}

const TEvaluationSnapshot& TEditHistory::Undo()
{
    if (!CanUndo())
        throw std::logic_error("TEditHistory::Undo: nothing to undo");
    TypingKey = nullptr;
    return States[--Current];
}

const TEvaluationSnapshot& TEditHistory::Redo()
{
    if (!CanRedo())
        throw std::logic_error("TEditHistory::Redo: nothing to redo");
    TypingKey = nullptr;
    return States[++Current];
}

void TEditHistory::MarkSaved()
{
    HasSaved = true;
    Saved = Current;
    // The next key typed after a save is a step of its own.
    TypingKey = nullptr;
}
