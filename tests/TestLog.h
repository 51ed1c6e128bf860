/// Any logged error fails the running test, unless the test takes the log over with a `CapturedLog`.
#pragma once

#include <string>
#include <vector>

namespace ragtag {

class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

}  // namespace ragtag
