// The file chooser: folder line, entries, name and filter lines, OK and
// Cancel; open and save forms.
#include "platform/choosers.h"
#include "platform/system.h"
#include "platform/window.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

const int kRowH = 18;
// Longest gap between two clicks on a row that still counts as a double click.
const unsigned kDoubleClickMs = 500;
const unsigned kText = 0x141414, kSelFace = 0x2B6FD0, kSelText = 0xFFFFFF, kWarn = 0xB01010;

// stat follows symbolic links, so a link to a folder counts as a folder. A path that can't be
// examined gives 0.
int IsDir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whatever exists and isn't a folder counts as a file, devices and pipes included.
int IsFile(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string CurrentFolder() {
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return "/";
    return buf;
}

// Windows-1251 form of file-system bytes, for showing.
std::string Shown(const std::string& bytes) {
    // A character takes at least one byte and becomes at most one, so the input length plus the
    // terminator is enough room.
    std::vector<char> out(bytes.size() + 1);
    Utf8ToCp1251Shown(bytes.c_str(), out.data(), int(out.size()));
    return out.data();
}

// Bytes of the last UTF-8 character of s.
size_t LastCharLen(const std::string& s) {
    // Steps back over continuation bytes to the lead byte: for 0xD0 0xB0 at the end it returns 2.
    // s must not be empty, as the result would then be 1.
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

// Works on the text alone, without touching the disk, so links aren't resolved. "/a/./b/../c/"
// becomes "/a/c", and a ".." at the root is ignored.
std::string NormalPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t i = 0;
    // The test includes path.size() so that the part after the last slash is handled too; an empty
    // part is skipped.
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        const std::string part = path.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// limit_ counts the terminator, so a buffer of 100 bytes takes names of up to 99.
FileChooser::FileChooser(int save, const char* initial, int limit)
    : save_(save), limit_(limit < kMaxPath ? limit : kMaxPath) {
    const std::string cwd = CurrentFolder();
    const std::string init = initial ? initial : "";
    const size_t slash = init.rfind('/');
    std::string start = cwd;
    if (slash != std::string::npos) {
        const std::string dir = NormalPath(init[0] == '/' ? init.substr(0, slash + 1)
                                                           : cwd + "/" + init.substr(0, slash + 1));
        // If the folder of the initial name doesn't exist, the current one is used, but the file
        // part still fills the name line.
        if (IsDir(dir)) start = dir;
        name_ = init.substr(slash + 1);
    } else {
        name_ = init;
    }
    Enter(NormalPath(start));
}

const char* FileChooser::Why(FileVerdict v) {
    switch (v) {
        case kFileTooLong: return "The full name is too long (256 characters or more).";
        case kFileNotFound: return "File not found.";
        case kFileNoFolder: return "Folder not found.";
        case kFileFolder: return "That is a folder.";
        case kFileEmpty: return "No name.";
        default: return "";
    }
}

// Tests go from the most general to the most specific, and the first that fits decides. full is
// set for everything but an empty name, so Accept can enter a folder with it.
FileVerdict FileChooser::Judge(const std::string& typed, std::string* full) const {
    if (typed.empty()) return kFileEmpty;
    const std::string f = NormalPath(typed[0] == '/' ? typed : folder_ + "/" + typed);
    if (full) *full = f;
    // Comes before the length test, so a folder whose full name is over the limit can still be
    // opened.
    if (IsDir(f)) return kFileFolder;
    if (int(f.size()) >= limit_) return kFileTooLong;
    // The open form needs the file to exist; the save form goes on and checks the parent folder
    // instead.
    if (!save_) return IsFile(f) ? kFileChosen : kFileNotFound;
    const std::string parent = f.substr(0, f.rfind('/') + 1);
    if (!IsDir(parent.empty() ? "/" : parent)) return kFileNoFolder;
    // NormalPath has removed a trailing slash, so the typed text is looked at: "new/" asks for a
    // folder, and none was found above.
    return typed.back() == '/' ? kFileNoFolder : kFileChosen;
}

// folder must already be normalised, since it is compared with "/" and has names appended.
// Selection, scroll and click memory are reset because they are row numbers of the old list.
void FileChooser::Enter(const std::string& folder) {
    folder_ = folder;
    entries_.clear();
    sel_ = -1;
    top_ = 0;
    lastClickRow_ = -1;
    // Added by hand, because the loop below skips names that begin with a dot, which hides "." and
    // ".." along with hidden files. It stays entry 0, ahead of the sorted ones.
    if (folder_ != "/") entries_.push_back(Entry{"..", 1});
    std::vector<Entry> folders, files;
    DIR* d = opendir(folder_.c_str());
    if (!d) {
        message_ = "The folder cannot be read.";
        return;
    }
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string name = e->d_name;
        (IsDir(folder_ + "/" + name) ? folders : files).push_back(Entry{name, IsDir(folder_ + "/" + name)});
    }
    closedir(d);
    // Compares bytes, so capital Latin letters come before small ones.
    auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    entries_.insert(entries_.end(), folders.begin(), folders.end());
    entries_.insert(entries_.end(), files.begin(), files.end());
}

void FileChooser::Select(int i) {
    if (i < 0 || i >= int(entries_.size())) return;
    sel_ = i;
    const Entry& e = entries_[size_t(i)];
    // A folder's name gets a slash. Accept then takes "sub/" or "../" relative to folder_, finds a
    // folder and enters it.
    name_ = e.folder ? e.name + "/" : e.name;
    message_.clear();
    ShowRow(i);
}

void FileChooser::Accept(const std::string& typed) {
    std::string full;
    const FileVerdict v = Judge(typed, &full);
    if (v == kFileFolder) {
        // Entering a folder keeps the chooser open; only a file name that passes Judge closes it.
        Enter(full);
        name_.clear();
        message_.clear();
        return;
    }
    // A refused name stays in the name line for correction, with the reason shown below.
    if (v != kFileChosen) {
        message_ = Why(v);
        return;
    }
    result_ = full;
    chosen_ = 1;
    done_ = 1;
}

int FileChooser::Control(const char* name, int index, UiBox* out) const {
    const std::string n = name ? name : "";
    if (n == "ok") *out = ok_;
    else if (n == "cancel") *out = cancel_;
    else if (n == "name") *out = nameBox_;
    else if (n == "list") *out = list_;
    else if (n == "row" && index >= top_ && index < top_ + Rows() && index < int(entries_.size()))
        *out = UiBox{list_.x + 2, list_.y + 2 + (index - top_) * kRowH, list_.w - 4, kRowH};
    else return 0;
    return 1;
}

// Four pixels go to the list's borders: a height of 210 gives 11 rows. The result is at least 1,
// so paging moves and divisions stay sensible before the layout is set.
int FileChooser::Rows() const { return list_.h > 4 ? (list_.h - 4) / kRowH : 1; }

// Scrolls by the least amount that shows row i: with 11 rows and top_ 0, row 15 makes top_ 5.
void FileChooser::ShowRow(int i) {
    if (i < top_) top_ = i;
    if (i >= top_ + Rows()) top_ = i - Rows() + 1;
    if (top_ < 0) top_ = 0;
}

void FileChooser::Resized(int w, int h) {
    const int bw = std::min(520, w - 8), bh = std::min(380, h - 8);
    box_ = UiBox{(w - bw) / 2, (h - bh) / 2, bw, bh};
    const int x = box_.x, y = box_.y;
    // 52 pixels above the list hold the title and folder line, and 118 below hold the name,
    // filter, message and buttons.
    list_ = UiBox{x + 10, y + 52, bw - 20, bh - 52 - 118};
    nameBox_ = UiBox{x + 100, y + bh - 110, bw - 110, 22};
    filterBox_ = UiBox{x + 100, y + bh - 82, bw - 110, 22};
    ok_ = UiBox{x + bw - 190, y + bh - 34, 84, 24};
    cancel_ = UiBox{x + bw - 94, y + bh - 34, 84, 24};
}

void FileChooser::Draw(int, int) {
    UiDialog(box_, save_ ? "Save as" : "Open");
    const int x = box_.x, y = box_.y;
    UiText(x + 10, UiBaseline(y + 28, 20), "Folder:", kText);
    UiText(x + 70, UiBaseline(y + 28, 20), UiFitTail(Shown(folder_), box_.w - 80).c_str(), kText);
    UiFill(list_.x, list_.y, list_.w, list_.h, 0xFFFFFF);
    UiFrame(list_.x, list_.y, list_.w, list_.h, 0x9A9A9A);
    const int rows = Rows();
    for (int r = 0; r < rows && top_ + r < int(entries_.size()); ++r) {
        const int i = top_ + r;
        const Entry& e = entries_[size_t(i)];
        const int ry = list_.y + 2 + r * kRowH;
        if (i == sel_) UiFill(list_.x + 2, ry, list_.w - 4, kRowH, kSelFace);
        const std::string label = Shown(e.name) + (e.folder ? "/" : "");
        UiText(list_.x + 8, UiBaseline(ry, kRowH), label.c_str(), i == sel_ ? kSelText : kText);
    }
    if (int(entries_.size()) > rows) {  // scroll thumb
        const int n = int(entries_.size());
        // The thumb's share of the height is the share of entries shown, but at least 12 pixels.
        // For 33 entries, 11 rows and height 210 it is 70 high.
        const int th = std::max(12, list_.h * rows / n);
        // At the last scroll position, n - rows, the thumb touches the bottom of the list.
        const int ty = list_.y + (list_.h - th) * top_ / std::max(1, n - rows);
        UiFill(list_.x + list_.w - 8, ty, 6, th, 0xA8A8A8);
    }
    UiText(x + 10, UiBaseline(nameBox_.y, nameBox_.h), "File name:", kText);
    UiEdit(nameBox_, Shown(name_).c_str(), 1);
    UiText(x + 10, UiBaseline(filterBox_.y, filterBox_.h), "Files of type:", kText);
    UiFill(filterBox_.x, filterBox_.y, filterBox_.w, filterBox_.h, 0xFFFFFF);
    UiFrame(filterBox_.x, filterBox_.y, filterBox_.w, filterBox_.h, 0x9A9A9A);
    UiText(filterBox_.x + 4, UiBaseline(filterBox_.y, filterBox_.h), save_ ? "Any type (*.*)" : "Any file (*.*)",
           kText);
    if (!message_.empty()) UiText(x + 10, UiBaseline(y + box_.h - 56, 20), message_.c_str(), kWarn);
    UiButton(ok_, save_ ? "Save" : "Open");
    UiButton(cancel_, "Cancel");
}

int FileChooser::Input(const Msg& m) {
    const int px = short(LoWord(m.lParam)), py = short(HiWord(m.lParam));
    switch (m.message) {
        case WM_LBUTTONDOWN: {
            if (ok_.Has(px, py)) {
                Accept(name_);
                return 1;
            }
            if (cancel_.Has(px, py)) {
                Cancel();
                return 1;
            }
            if (!list_.Has(px, py)) return 0;
            const int row = top_ + (py - list_.y - 2) / kRowH;
            // The test of py is needed because division rounds towards zero: a click in the
            // 2-pixel border would otherwise count as the top row. Clicks below the last entry are
            // ignored.
            if (row < 0 || row >= int(entries_.size()) || py < list_.y + 2) return 0;
            const unsigned now = WidgetNow();
            // Unsigned subtraction gives the right gap even when the clock wraps round.
            const int twice = row == lastClickRow_ && now - lastClickMs_ <= kDoubleClickMs;
            Select(row);
            // After a double click the memory is cleared, so a third quick click starts a new
            // pair.
            lastClickRow_ = twice ? -1 : row;
            lastClickMs_ = now;
            // Select has put the row into name_, so this opens the folder or takes the file. It
            // comes last because Enter replaces the list.
            if (twice) Accept(name_);
            return 1;
        }
        case WM_MOUSEWHEEL: {
            // Whole notches only; a positive one moves the list three rows towards the start. The
            // selection stays where it is.
            const int notches = HiWordSigned(m.wParam) / WHEEL_DELTA;
            const int maxTop = std::max(0, int(entries_.size()) - Rows());
            top_ = std::min(maxTop, std::max(0, top_ - 3 * notches));
            return 1;
        }
        case WM_KEYDOWN: {
            const int n = int(entries_.size());
            switch (int(m.wParam)) {
                // With nothing selected sel_ is -1, and both Up and Down then go to row 0.
                case VK_UP: if (n) Select(sel_ > 0 ? sel_ - 1 : 0); return 1;
                case VK_DOWN: if (n) Select(sel_ < n - 1 ? sel_ + 1 : n - 1); return 1;
                case VK_PRIOR: if (n) Select(std::max(0, sel_ - Rows())); return 1;
                case VK_NEXT: if (n) Select(std::min(n - 1, sel_ + Rows())); return 1;
                case VK_HOME: if (n) Select(0); return 1;
                case VK_END: if (n) Select(n - 1); return 1;
                case VK_RETURN: Accept(name_); return 1;
                case VK_ESCAPE: Cancel(); return 1;
                default: return 0;
            }
        }
        case WM_CHAR: {
            const unsigned char c = (unsigned char)m.wParam;
            if (c == 8) {
                // Takes off a whole UTF-8 character, since removing one byte would leave a broken
                // sequence in the name.
                if (!name_.empty()) name_.erase(name_.size() - LastCharLen(name_));
            } else if (c >= 32 && c != 127) {
                const char one[2] = {char(c), 0};
                // The typed code is Windows-1251 and is stored as UTF-8, the form the file system
                // calls get. One character needs at most 3 bytes and the terminator.
                char utf8[8];
                Cp1251ToUtf8(one, utf8, int(sizeof utf8));
                name_ += utf8;
            } else {
                return 0;
            }
            message_.clear();
            return 1;
        }
        default:
            return 0;
    }
}

int FileChooser::Script(Wnd wnd, int pass) {
    if (scripted_ == 2) {
        ScriptTap(wnd, VK_ESCAPE);
        return 1;
    }
    if (scripted_ != 1) return 0;
    switch (pass) {
        case 0:  // empty the name line
            // One Backspace per character and not per byte, to match what the key removes.
            for (size_t n = name_.size(); n > 0; n -= LastCharLen(name_.substr(0, n))) {
                ScriptTap(wnd, VK_BACK);
            }
            return 1;
        case 1: {  // type the path; one the keyboard cannot give is pasted
            // A Windows-1251 byte becomes at most 3 bytes of UTF-8, hence the size of back.
            std::vector<char> cp(scriptPath_.size() + 1), back(scriptPath_.size() * 3 + 1);
            Utf8ToCp1251(scriptPath_.c_str(), cp.data(), int(cp.size()));
            Cp1251ToUtf8(cp.data(), back.data(), int(back.size()));
            // The path is sent as typed text only if it comes through the code page unchanged;
            // characters the page lacks would be dropped and a different file named.
            if (scriptPath_ == back.data()) TestInjectText(wnd, scriptPath_.c_str());
            else name_ = scriptPath_;
            return 1;
        }
        case 2:
            ScriptClick(wnd, ok_.Cx(), ok_.Cy());
            return 1;
        default:
            return 0;
    }
}

}  // namespace plat
