// Public interface of platform/.
#pragma once
