// Several processes append, update and remove records of one file at once,
// each under the exclusive open and the hold byte. Afterwards the file must
// be whole and hold exactly what every process last wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "BaseCheck.h"
#include "BoxScript.h"
#include "ChildProcess.h"
#include "TempFolder.h"
#include "db/OmBase.h"
#include "text/cp1251.h"

using namespace om;

namespace {

// Four processes each run 300 operations on the one file; every process appends until it holds at
// least 5 live records, so the parent can expect a large file at the end.
constexpr int kProcesses = 4;
constexpr int kOperations = 300;

// Retries while another process holds the file; any other box is a failure.
void answerRetries(BoxScript& boxes, int& retries, int& unexpected) {
    // A box whose text contains this string is retried after a 300 µs pause and counted in
    // retries. Any other box counts as unexpected and is answered "Отмена", which makes run's exit
    // code 1.
    const std::string held = "Ошибка открытия Базы Данных!"_cp;
    boxes.answer = [&retries, &unexpected, held](const std::string& text) {
        if (text.find(held) == std::string::npos) {
            ++unexpected;
            return "Отмена"_cp;
        }
        ++retries;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        return "Повтор"_cp;
    };
}

// One child's writer; live_ mirrors only the records this process wrote successfully, with their
// last content, and run hands it to the parent.
class Writer {
public:
    // Each id seeds its own fixed sequence: id 2 gives 2 * 7919 + 1 = 15839. Runs repeat, yet no
    // two processes draw alike.
    Writer(std::string path, int id) : path_(std::move(path)), id_(id), random_(id * 7919 + 1) {}

    // Runs the operations; the exit code of the process.
    int run(const std::string& expectPath) {
        BoxScript boxes;
        int retries = 0, unexpected = 0;
        answerRetries(boxes, retries, unexpected);
        int failures = 0;
        for (int i = 0; i < kOperations; ++i) failures += !step(i);
        std::ofstream out(expectPath);
        // Expect file format: the retry count on the first line, then one "code TAB content" line
        // per live record. The parent reads it back with >> and getline.
        out << retries << '\n';
        for (auto& [code, content] : live_) out << code << '\t' << content << '\n';
        // Exit code 0 needs every step to succeed, no unexpected box, and the expect file written.
        return failures == 0 && unexpected == 0 && out.good() ? 0 : 1;
    }

private:
    std::string content() {
        // Contents are 1 to 400 letters a–z. They are never empty, so an update is never taken for
        // a removal, and they hold no tab or newline, which would break the expect file.
        std::string s(std::uniform_int_distribution<int>(1, 400)(random_), ' ');
        for (char& c : s) c = static_cast<char>('a' + random_() % 26);
        return s;
    }

    bool step(int i) {
        // Below 5 live records kind is 0, an append. Otherwise 0–4 append (half), 5–7 update and
        // 8–9 remove.
        int kind = live_.size() < 5 ? 0 : static_cast<int>(random_() % 10);
        if (kind < 5) {
            // Codes carry the process id and step, e.g. process 2 at step 17 gives "p2-17".
            // Appends of different processes never collide, and each process only finds its own
            // records.
            std::string code = "p" + std::to_string(id_) + "-" + std::to_string(i);
            // live_ changes only when write returns true; the comma expression then yields true.
            return write(code, content(), false) && (live_[code] = lastContent_, true);
        }
        // live_ has at least 5 entries here, so the modulo never divides by zero.
        auto it = std::next(live_.begin(), static_cast<long>(random_() % live_.size()));
        std::string code = it->first;
        if (kind < 8) return write(code, content(), true) && (live_[code] = lastContent_, true);
        return write(code, "", true) && (live_.erase(code), true);
    }

    // Appends, updates (existing) or removes (empty content) one record.
    bool write(const std::string& code, const std::string& content, bool existing) {
        lastContent_ = content;
        // The base is opened and closed for each single operation, so the processes take turns on
        // the file between operations.
        TOmBase base;
        base.FileNameSet(path_);
        if (!base.BaseOpen()) return false;
        bool ok = true;
        if (existing) {
            ok = base.RecordGo(0) && base.RecordFind("K", code) && base.RecordEdit();
            if (ok && content.empty())
                base.PropClear();
            else if (ok)
                base.ValueSet("V", content);
            ok = ok && base.RecordUpdate();
        } else {
            base.PropAdd("K", code);
            base.PropAdd("V", content);
            ok = base.RecordAppend();
        }
        // BaseClose runs even after a failed operation, and a failed close also fails the step.
        return base.BaseClose() && ok;
    }

    std::string path_;
    int id_;
    std::mt19937 random_;
    std::map<std::string, std::string> live_;
    std::string lastContent_;
};

}  // namespace

TEST(Stress, FourProcessesWriteOneFileWithoutLosingARecord) {
    TempFolder dir;
    const std::string path = dir.path() + "Shared.OmB";
    {
        TOmBase base;
        base.FileNameSet(path);
        ASSERT_TRUE(base.BaseCreate());
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (int id = 0; id < kProcesses; ++id) {
        std::string expect = dir.path() + "expect" + std::to_string(id);
        // The child's lambda returns Writer::run's result, which the parent expects to read back
        // as 0 from waitChild.
        children.push_back(startChild([&, id, expect] { return Writer(path, id).run(expect); }));
    }
    for (pid_t child : children) EXPECT_EQ(waitChild(child), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));

    std::map<std::string, std::string> expected;
    int retries = 0;
    for (int id = 0; id < kProcesses; ++id) {
        std::ifstream in(dir.path() + "expect" + std::to_string(id));
        int childRetries = 0;
        in >> childRetries >> std::ws;
        retries += childRetries;
        for (std::string line; std::getline(in, line);) {
            auto tab = line.find('\t');
            expected[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    basecheck::Layout l = basecheck::walk(path);
    EXPECT_EQ(l.problems, "");
    std::map<std::string, std::string> found;
    for (const auto& record : l.records) {
        // Every record left must have exactly its K and V properties; a removed record must not be
        // reached at all.
        ASSERT_EQ(record.props.size(), 2u);
        // A failed emplace means the same code was reached twice.
        EXPECT_TRUE(found.emplace(record.props[0].second, record.props[1].second).second)
            << "twice: " << record.props[0].second;
    }
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_TRUE(found == expected);
    EXPECT_GT(expected.size(), 100u);
    // At least one retry shows the processes really competed for the file.
    EXPECT_GT(retries, 0) << "the processes never met";
}
