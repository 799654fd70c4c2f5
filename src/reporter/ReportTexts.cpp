/*
 * Localised texts of the bug reporter. Each QV_REPORTER_TEXT line defines a BugReporter function
 * of that name. It takes a language, builds the key "BugReporter." plus the function name, and
 * returns Qt's translation for the current language when a catalogue has one. Otherwise it returns
 * the English text given beside the name. The window labels, classification names, dialog
 * questions and reasons shown elsewhere all come from this list.
 */
#include "reporter/BugReporter.h"

#include <QCoreApplication>

namespace {
// The platform's localised-string lookup: the key is the source text of Qt's translators,
// which answer in the platform's language. Where no catalogue translates the key (or a
// specific language is asked for, which no catalogue of ours holds), the English default.
QString lookUp(const char* key, const char* english, const QString& language)
{
    // Translation is tried only when no specific language is asked for; any named language gets
    // the English text.
    if (language.isEmpty()) {
        const QString translated = QCoreApplication::translate("BugReporter", key);
        // QCoreApplication::translate returns the key itself when no catalogue translates it.
        // Example: "BugReporter.kSend" with no catalogue comes back unchanged, so the English
        // "Send" is used.
        if (translated != QLatin1String(key))
            return translated;
    }
    // The English texts are read as UTF-8.
    return QString::fromUtf8(english);
}
} // namespace

// `#name` turns the function name into text, which is appended to "BugReporter.": kCancel gets the
// key "BugReporter.kCancel".
#define QV_REPORTER_TEXT(name, english)                                                                      \
    QString BugReporter::name(const QString& language)                                                       \
    {                                                                                                        \
        return lookUp("BugReporter." #name, english, language);                                              \
    }

// kFileSaved's "%" is the placeholder that ReportText::FileSavedMessage replaces with the support
// address. kReasonException's English text ends with a blank before the reason is appended.
QV_REPORTER_TEXT(kBugReporterTitle, "BugReporter")
QV_REPORTER_TEXT(kNameLabel, "Your name:")
QV_REPORTER_TEXT(kEmailLabel, "Your email address:")
QV_REPORTER_TEXT(kClassificationApplicationFreezed, "Application freezed")
QV_REPORTER_TEXT(kClassificationBug, "Bug")
QV_REPORTER_TEXT(kClassificationCrash, "Crash")
QV_REPORTER_TEXT(kClassificationDataLoss, "Data loss")
QV_REPORTER_TEXT(kClassificationFeatureOrder, "Feature Order")
QV_REPORTER_TEXT(kClassificationFeatureRequest, "Feature Request")
QV_REPORTER_TEXT(kClassificationImportantBug, "Important bug")
QV_REPORTER_TEXT(kClassificationNotSet, "Not set")
QV_REPORTER_TEXT(kClassificationPerformance, "Performance")
QV_REPORTER_TEXT(kClassificationSecurityProblem, "Security problem")
QV_REPORTER_TEXT(kClassificationUsability, "Usability")
QV_REPORTER_TEXT(kClassificationUserInterface, "User interface")
QV_REPORTER_TEXT(kClassificationWish, "Wish")
QV_REPORTER_TEXT(kCompanyLabel, "Your Company:")
QV_REPORTER_TEXT(kFeatureRequest, "Your feature request:")
QV_REPORTER_TEXT(kProduct, "Product:")
QV_REPORTER_TEXT(kReproduce, "Steps to reproduce:")
QV_REPORTER_TEXT(kCancel, "Cancel")
QV_REPORTER_TEXT(kSend, "Send")
QV_REPORTER_TEXT(kSave, "Save...")
QV_REPORTER_TEXT(kTabPanelDescription, "Description")
QV_REPORTER_TEXT(kTabPanelYourDetails, "Your details")
QV_REPORTER_TEXT(kquitLabel, "Quit")
QV_REPORTER_TEXT(kContinueLabel, "Continue")
QV_REPORTER_TEXT(kContinueQuestion, "The application had an error. Do you want to quit or do you want to continue?")
QV_REPORTER_TEXT(kContinueExplanation,
                 "If you continue the application may not work correctly as the current state may be undefined.")
QV_REPORTER_TEXT(kFailedToCreateTextFile, "Failed to create text file.")
QV_REPORTER_TEXT(kFileSaved, "The file was saved. Please email it to %. Thank you.")
QV_REPORTER_TEXT(kDescription, "Description:")
QV_REPORTER_TEXT(kClassification, "Classification:")
QV_REPORTER_TEXT(kInternetTrouble, "There is a problem with the internet connection. You can now save the report and "
                                   "send it manually by email.")
QV_REPORTER_TEXT(kReasonCrash, "This application crashed recently. You can send a bug report to us so we can fix it:")
QV_REPORTER_TEXT(kReasonBugReport, "Please enter your bug report in this form:")
QV_REPORTER_TEXT(kReasonException,
                 "This application has produced an error. Please fill this form so we can locate the bug and fix it: ")
QV_REPORTER_TEXT(kReasonFeature, "Please enter your feature request here:")
QV_REPORTER_TEXT(kComputer, "Your Computer:")
QV_REPORTER_TEXT(kCommentLabel, "Comments:")

#undef QV_REPORTER_TEXT
