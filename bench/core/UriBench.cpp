#include "family/TarnComm/core/URI.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace
{

constexpr const char* kAddress = "http://joe:secret@proxy.example.com:8080/path";

void Parse(benchmark::State& state)
{
    URI uri;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(uri.Parse(kAddress));
        benchmark::DoNotOptimize(uri.mpHost);
    }
}
BENCHMARK(Parse)->Name("URI/an address parsed");

std::unique_ptr<char[]> Copied(const char* text, std::size_t length)
{
    std::unique_ptr<char[]> copy(new char[length + 1]); // as the address holds its parts
    std::memcpy(copy.get(), text, length);
    copy[length] = '\0';
    return copy;
}

/// What the result must cost in any case: three texts copied.
void Copies(benchmark::State& state)
{
    std::unique_ptr<char[]> parts[3];
    for (auto _ : state)
    {
        parts[0] = Copied(kAddress + 7, 3);
        parts[1] = Copied(kAddress + 11, 6);
        parts[2] = Copied(kAddress + 18, 17);
        benchmark::DoNotOptimize(parts);
    }
}
BENCHMARK(Copies)->Name("URI/its three texts copied");

} // namespace
