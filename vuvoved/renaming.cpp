#include "vuvoved/renaming.h"

namespace zelto::vuvoved {

platform::Status RinominaFile(std::string_view vecchio, std::string_view nuovo)
{
    return platform::Rename(vecchio, nuovo);
}

} // namespace zelto::vuvoved
