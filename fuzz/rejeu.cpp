// Runs a fuzz target once on every file of the given folders (and of their
// subfolders), so that the seeds and every input that once failed are
// checked at each test run, without libFuzzer. A missing folder is passed
// over (a target may have no finding yet); no input at all is an error.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::size_t total = 0;
    for (int a = 1; a < argc; ++a) {
        std::vector<fs::path> fichiers;
        if (!fs::is_directory(argv[a])) continue;
        for (const auto& e : fs::recursive_directory_iterator(argv[a]))
            if (e.is_regular_file()) fichiers.push_back(e.path());
        std::sort(fichiers.begin(), fichiers.end());
        for (const auto& f : fichiers) {
            std::ifstream in(f, std::ios::binary);
            const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "%s\n", f.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
        }
        std::printf("%s: %zu inputs\n", argv[a], fichiers.size());
        total += fichiers.size();
    }
    return total > 0 ? 0 : 1;
}
