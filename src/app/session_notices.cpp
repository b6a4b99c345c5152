// What the session tells the owner in words: what a load, a save, a drop or an archive left out, and the
// allowed addresses' limit. Shown beside the window when there is one (ShowNoticeBox), where they block
// nothing.
#include <cerrno>
#include <cstring>

#include "app/app_folders.h"
#include "app/file_list.h"
#include "app/notifications.h"
#include "app/share_session.h"
#include "app/status_words.h"
#include "app/translations.h"
#include "app/user_list.h"
#include "platform/gui_dialogs.h"
#include "sharing/list_files.h"
#include "sharing/published_tables.h"

namespace {

// At most this many names in one notice; the rest are counted.
constexpr std::size_t kNamesShown = 20;

// `names` one per line after a blank one, as a notice shows them: each name's control and reordering
// characters replaced, so that a name shows as one line and reads as what it is.
std::string NamesInNotice(const std::vector<std::string>& names) {
    // The text opens with one line break and each name brings its own, so a caller's sentence is
    // followed by a blank line and then the list. With 23 names, 20 are shown and the last line
    // counts 3 more; with exactly 20 there is no such line. An empty list would still give a lone
    // line break, so callers test for names first.
    std::string text = "\n";
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
        text += "\n" + ReplaceControlCharacters(names[i]);
    }
    if (names.size() > kNamesShown) {
        const int more = static_cast<int>(names.size() - kNamesShown);
        text += "\n" + ShareSession::tr("... and %n more.", nullptr, more).toStdString();
    }
    return text;
}

}  // namespace

void ShareSession::TellArchive(const NoticeEffect& effect) {
    // Once per folder while Halvane runs: each download of it would say the same again.
    const QString text = ArchiveNoteText(effect.archive, effect.archivePath);
    // The order of the two tests matters: the path is inserted only when there is something to
    // tell, so an archive with no note does not use up its folder's one notice. `second` is false
    // for a path already in the set, which keeps repeats quiet.
    if (!text.isEmpty() && m_archivesTold.insert(effect.archivePath).second) {
        Tell(text.toStdString());
    }
}

// Gathers all that a load left out into one text, so that a load raises at most one notice. The
// refusals and `unlisted` come from the caller, but the rows over the limits are worked out from
// m_files and m_users as they stand, so both lists must be filled before this is called.
void ShareSession::TellLoadResult(const ListFileRead& users, const ListFileRead& files,
                                  const std::vector<std::string>& unlisted) {
    std::string text;
    // The blank line goes before a paragraph and only when text is already there, so whichever
    // comes first starts the notice without a gap.
    const auto paragraph = [&text](const std::string& part) { text += (text.empty() ? "" : "\n\n") + part; };
    for (const auto& [name, read] : {std::pair{USER_LIST_NAME, &users}, std::pair{FILE_LIST_NAME, &files}}) {
        // Only a refusal is told; any other outcome passes without a word here.
        if (read->outcome == ListFileRead::kNotLoaded) {
            paragraph(
                tr("%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; "
                   "the next save replaces it.")
                    .arg(QString::fromUtf8(name), QString::fromStdString(g_szAppDir),
                         QString::fromStdString(read->why))
                    .toStdString());
        }
    }
    if (!unlisted.empty()) {
        const int lines = static_cast<int>(unlisted.size());
        paragraph(
            OneOrMany(lines,
                      tr("file.txt has 1 line with a control character (such as a line break) in the name, "
                         "which Halvane does not share; the next save leaves them out:"),
                      tr("file.txt has %n lines with a control character (such as a line break) in the name, "
                         "which Halvane does not share; the next save leaves them out:",
                         nullptr, lines))
                .toStdString() +
            NamesInNotice(unlisted));
    }
    // One arg() call fills both %1 places with the same limit. The names are appended after it, so
    // a file name that itself holds "%1" is shown as it is and not filled in.
    if (const std::vector<std::string> unshared = UnsharedRows(m_files); !unshared.empty()) {
        paragraph(
            tr("file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not "
               "shared, and file.txt keeps only the first %1 from now on:")
                .arg(MAX_SHARED_FILES)
                .toStdString() +
            NamesInNotice(unshared));
    }
    // RowsNotAllowed gives row numbers, so the addresses are looked up while m_users is still
    // unchanged.
    if (const std::vector<int> rows = RowsNotAllowed(m_users); !rows.empty()) {
        std::vector<std::string> addresses;
        for (const int row : rows) {
            addresses.push_back(m_users.GetItemText(row, USER_COL_ADDRESS));
        }
        paragraph(
            tr("More than %1 addresses are allowed, the most Halvane lets download at once. These rows are "
               "not allowed, whatever their status reads, and user.txt keeps only the first %1 from now "
               "on:")
                .arg(MAX_ALLOWED_ADDRS)
                .toStdString() +
            NamesInNotice(addresses));
    }
    if (!text.empty()) {
        Tell(text);
    }
}

// Tells the first failure of a run and keeps quiet about the ones after it, since lists are saved
// again and again. If file.txt fails, that is told; if user.txt then fails too, it is not. A
// failure is told again only once neither list is marked as failed.
void ShareSession::TellSaveResult(const char* list, bool saved, int error) {
    bool& failed = std::strcmp(list, FILE_LIST_NAME) == 0 ? m_bFileSaveFailed : m_bUserSaveFailed;
    // Must be read before the next line: `failed` refers to one of these two flags, and once it is
    // set a first failure would look like one already told.
    const bool told = m_bFileSaveFailed || m_bUserSaveFailed;
    failed = !saved;
    if (saved || told) {
        return;
    }
    // EPERM may have a fuller explanation in the state of the lists folder. When
    // ListsFolderRefusal has nothing to say, the general text below is used with the system's own
    // words for the error.
    const std::string refusal = error == EPERM ? ListsFolderRefusal(g_szAppDir) : std::string();
    if (!refusal.empty()) {
        Tell(refusal);
        return;
    }
    Tell(tr("%1 cannot be saved in %2: %3.\n\nThe lists stay as this window shows them and are "
            "saved again with your next change. Until a save succeeds, what changed is lost when "
            "Halvane ends.")
             .arg(QString::fromUtf8(list), QString::fromStdString(g_szAppDir),
                  QString::fromLocal8Bit(std::strerror(error)))
             .toStdString());
}

void ShareSession::TellAllowedLimit(const std::string& address, const char* status) {
    // The three values go in through a single arg() call, which replaces them in one pass: an
    // address text holding "%2" is not taken for the place of the status.
    Tell(tr("%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another "
            "address to Disabled or remove it first.")
             .arg(QString::fromStdString(ReplaceControlCharacters(address)),
                  StatusWord(QString::fromUtf8(status)), QString::number(MAX_ALLOWED_ADDRS))
             .toStdString());
}

// One drop can have both refused names and files over the limit; both go into the same notice, the
// refused ones first. With 2 refused and 25 left out, the second paragraph lists 20 names and
// counts 5 more. A drop that lost nothing shows nothing.
void ShareSession::TellDropResult(const DropResult& result) {
    std::string text;
    if (!result.refused.empty()) {
        const int refused = static_cast<int>(result.refused.size());
        // English says "These files" for one too; the count is there for languages that say it otherwise.
        text = tr("These files were not added: their names hold a control character (such as a line break), "
                  "which Halvane does not share.",
                  nullptr, refused)
                   .toStdString() +
               NamesInNotice(result.refused);
    }
    if (!result.leftOut.empty()) {
        const int leftOut = static_cast<int>(result.leftOut.size());
        // The separator depends on whether the refused paragraph was written, so a drop that only
        // went over the limit starts straight with its sentence.
        text +=
            (text.empty() ? "" : "\n\n") +
            OneOrMany(leftOut,
                      tr("1 file not added: Halvane shares at most %1 files. Remove some to add others.")
                          .arg(MAX_SHARED_FILES),
                      tr("%n files not added: Halvane shares at most %1 files. Remove some to add others.",
                         nullptr, leftOut)
                          .arg(MAX_SHARED_FILES))
                .toStdString() +
            NamesInNotice(result.leftOut);
    }
    if (!text.empty()) {
        Tell(text);
    }
}
