// What this process learnt of each file's chains when it last closed it, so
// that the next operation need not walk them again: the last record of the
// record chain, and the free chain as it stood when the file was given the
// stamp and the size named. A writer of any build changes the stamp, and a
// release of a hold left by a writer that ended changes it too, so a free
// chain whose stamp and size still match is the file's own. Both are only
// hints all the same: every block they name is checked before it is used.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace om::base {

struct FreeChainImage {
    std::string stamp;        // the header's stamp bytes it holds for
    std::int64_t size = -1;   // the file size it holds for
    int blockSize = 0;
    std::vector<std::uint32_t> members;  // in chain order, the system block left out
    bool damaged = false;     // a member did not look free: the chain is not used
};

class ChainHints {
public:
    static ChainHints& process();

    std::uint32_t lastRecord(const std::string& file);
    void lastRecordSet(const std::string& file, std::uint32_t position);

    // Takes the free chain away when it holds for this stamp, size and
    // block size; the taker gives it back, changed or not, when it closes.
    bool freeChainTake(const std::string& file, std::string_view stamp, std::int64_t size, int blockSize,
                       FreeChainImage& image);
    void freeChainGive(const std::string& file, FreeChainImage image);
    // The file changed without its free chain changing: a chain that held
    // before holds after.
    void freeChainRetag(const std::string& file, std::string_view stampBefore, std::int64_t sizeBefore,
                        std::string_view stampAfter, std::int64_t sizeAfter);
    void freeChainForget(const std::string& file);

    // Whether the damage of the file's free chain is news (to be logged
    // once); a chain found whole again makes the next damage news.
    bool damageNews(const std::string& file);
    void damageGone(const std::string& file);

private:
    struct FileHints {
        std::uint32_t lastRecord = 0;
        FreeChainImage freeChain;
        bool damageLogged = false;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, FileHints> files_;
};

}  // namespace om::base
