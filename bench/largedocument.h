#pragma once

#include "cquillanedoc.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"

#include <QDir>

#include <memory>

// A document opened on a file of 1,000 students (4 terms of 5 categories of 10 assignments),
// showing category 3 of term 2. The file is written once per name.
inline std::unique_ptr<CQuillaneDoc> openLargeGradebook(const QString &name)
{
    const QString path = QDir::temp().filePath(name);
    if (!QFile::exists(path)) {
        SampleShape shape{
            .students = 1000, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 0};
        std::string error;
        saveFileSafely(path.toStdString(), writeGradebook(makeSampleGradebook(shape)), false,
                       error);
    }
    auto doc = std::make_unique<CQuillaneDoc>();
    doc->OnOpenDocument(path);
    doc->selectLevel(2, 3);
    return doc;
}
