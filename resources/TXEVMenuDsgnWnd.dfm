object XEVMenuDsgnWnd: TXEVMenuDsgnWnd
end
