// The REFI-QDA import's reading of project.qde: any bytes give a model or a message, never a
// crash, a hang or an entity expansion.
#include "store/exchange/QdpxImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)tw::exchange::checkProjectXml(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
