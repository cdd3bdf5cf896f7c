/*
 * Turns the rows of the command table into actions, then keeps their states in step with the
 * program. The constructor makes and connects the actions once; update later walks the same table
 * and applies each row's rules to the action stored under the row's id. A triggered action runs
 * its row's handler with the row's value.
 */
#include "commandactions.h"

#include "cchildframe.h"
#include "cmainframe.h"
#include "commandtable.h"
#include "cquillanedoc.h"
#include "quillanesettings.h"

#include <QAction>
#include <QActionGroup>

#include <optional>

namespace
{

// A Custom row must supply its own function, which is called here without a null test.
bool isEnabled(const CommandRow &row, const CommandContext &context)
{
    switch (row.enable) {
    case EnableRule::Always:
        return true;
    case EnableRule::DocumentOpen:
        return context.doc != nullptr;
    case EnableRule::EditorShown:
        return context.doc && !context.graphShown;
    case EnableRule::GraphShown:
        return context.graphShown;
    case EnableRule::Custom:
        return row.enabled(context);
    }
    return true;
}

// The check mark, or nothing where it stays as it is.
std::optional<bool> isChecked(const CommandRow &row, const CommandContext &context)
{
    // An empty result leaves the mark alone, while false clears it: with no document, the percent
    // and graph type marks go but the sort mark stays.
    switch (row.check) {
    case CheckRule::None:
        return std::nullopt;
    case CheckRule::GraphMode:
        return context.child && context.child->graphMode();
    case CheckRule::Percent:
        return context.doc && context.doc->viewState().percent();
    case CheckRule::SortMode:
        // Without a gradebook the last one's sort stays checked.
        if (!context.doc)
            return std::nullopt;
        return row.value == context.doc->viewState().sortMode();
    case CheckRule::GraphType:
        return context.doc && context.doc->viewState().graphType() == row.value;
    case CheckRule::GraphLegend:
        return context.settings.graphLegend();
    }
    return std::nullopt;
}

QList<QKeySequence> shortcuts(const CommandRow &row)
{
    // Unused key slots hold a default combination and are left out, so they do not become
    // shortcuts.
    QList<QKeySequence> keys;
    for (QKeyCombination key : row.keys)
        if (key != QKeyCombination())
            keys.append(QKeySequence(key));
    return keys;
}

} // namespace

CommandActions::CommandActions(CMainFrame &frame)
{
    // The sort commands, and the graph types, each check one of their kind.
    auto *sortGroup = new QActionGroup(&frame);
    // Action groups are exclusive by default, so checking one graph type unchecks the one before
    // it.
    auto *graphGroup = new QActionGroup(&frame);
    for (const CommandRow &row : commandTable()) {
        auto *action = new QAction(commandText(row.text), &frame);
        action->setObjectName(QString::fromLatin1(row.name));
        if (row.icon)
            action->setIcon(
                QIcon(QStringLiteral(":/icons/actions/%1.svg").arg(QLatin1String(row.icon))));
        action->setShortcuts(shortcuts(row));
        if (row.statusTip)
            action->setStatusTip(commandText(row.statusTip));
        // The handler and value are copied into the lambda, so it does not depend on the row. Only
        // triggered is connected, which setChecked does not emit; update can therefore change
        // marks without running commands.
        QObject::connect(action, &QAction::triggered, &frame,
                         [&frame, run = row.run, value = row.value] { run(frame, value); });
        action->setCheckable(row.check != CheckRule::None);
        if (row.check == CheckRule::SortMode) {
            action->setData(row.value);
            sortGroup->addAction(action);
        } else if (row.check == CheckRule::GraphType) {
            graphGroup->addAction(action);
        }
        m_actions[static_cast<int>(row.id)] = action;
    }
}

QAction *CommandActions::find(const QString &name) const
{
    // Each slot is dereferenced, so the table needs a row for every command id.
    for (QAction *action : m_actions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void CommandActions::update(const CommandContext &context)
{
    for (const CommandRow &row : commandTable()) {
        QAction *action = m_actions[static_cast<int>(row.id)];
        // Rows with the Always rule are skipped and keep the enabled state a new action starts
        // with.
        if (row.enable != EnableRule::Always)
            action->setEnabled(isEnabled(row, context));
        // This tests whether there is an answer, not what it is; a false answer still reaches
        // setChecked.
        if (const std::optional<bool> checked = isChecked(row, context))
            action->setChecked(*checked);
        if (row.currentText)
            action->setText(row.currentText(context));
    }
}
