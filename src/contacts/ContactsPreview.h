#pragma once

#include "contacts/ContactsReport.h"
#include "widgets/ReportPreview.h"

// The print preview of the contact list, which saves "kontakty.pdf" unless told otherwise.
class ContactsPreview : public ReportPreview {
    Q_OBJECT

public:
    ContactsPreview(QList<ContactsReport::Page> pages, Dialogs& dialogs, QWidget* parent)
        : ReportPreview(std::move(pages), ContactsReport::Title, QStringLiteral("kontakty.pdf"),
                        dialogs, parent)
    {
        setObjectName(QStringLiteral("ContactsPreview"));
    }
};
