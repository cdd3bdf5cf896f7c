// A gradebook window that auto-saves without pause, for the test that kills it midway:
// autosavehelper FILE STATES_FOLDER. It opens FILE in the editor, saves it once with each of
// two notes (copying each saved file to STATES_FOLDER/A and /B), prints "ready", and then
// switches between the two on every tick of the editor's own auto-save timer, set to fire
// as often as it can, until it is killed.

#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "quillanesettings.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace
{
void noteAs(CQuillaneDoc &doc, const char *note)
{
    doc.change("Notes", doc.here(), [&](CClass &records) { records.m_strNotes = note; });
    doc.SetModifiedFlag();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString states = QString::fromLocal8Bit(argv[2]);
    QuillaneSettings settings(states + QStringLiteral("/Quillane.ini"));
    settings.setAutoSaveMinutes(0); // nothing is asked; the timer is set below
    settings.sync();
    CQuillaneDoc doc;
    if (!doc.OnOpenDocument(file))
        return 1;
    CQuillaneView view(&doc, settings);
    view.show();
    for (const char *state : {"A", "B"}) {
        noteAs(doc, state);
        if (!doc.save() || !QFile::copy(file, states + QLatin1Char('/') + QLatin1String(state)))
            return 1;
    }
    bool a = true;
    QObject::connect(view.autoSaveTimer(), &QTimer::timeout, &view, [&] {
        noteAs(doc, a ? "A" : "B"); // what the next tick saves
        a = !a;
    });
    noteAs(doc, "A");
    view.autoSaveTimer()->start(0);
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
