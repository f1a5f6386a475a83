
            Get-WmiObject Win32_Printer | ForEach-Object {
                [PSCustomObject]@{
                    id        = $_.DeviceID
                    shareName = $_.ShareName
                    isShared  = [bool]$_.Shared
                    isNetwork = [bool]$_.Network
                    address   = ($_.SystemName -replace '^\\\\', '')
                    name      = ($_.Name -replace '^\\\\[^\\]+\\', '')
                } | ConvertTo-Json -Compress
            }
            