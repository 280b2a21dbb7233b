#pragma once

#include <string>
#include <vector>

/// Lists the files at the top level of a folder that have an allowed extension and are not hidden.
class ofDirectory {
public:
    /// Takes an extension without its dot. Letter case is ignored.
    void allowExt(const std::string& extension);

    /// Returns the number of files. A relative path is taken from the data folder. A missing or unreadable folder lists
    /// as empty, with an error in the log that is not repeated while the folder stays so.
    int listDir(const std::string& path);
    /// Lists the same folder again.
    int listDir();

    /// Natural order: two names that are plain integers before their extensions compare by value, any other two byte by
    /// byte. Where those rules contradict each other, the order is still the same on every run.
    void sort();

    const std::vector<std::string>& getNames() const { return names; }

private:
    bool isListed(const std::string& name) const;

    std::string folder;
    std::vector<std::string> extensions;
    std::vector<std::string> names;
    bool failureReported = false;
};
