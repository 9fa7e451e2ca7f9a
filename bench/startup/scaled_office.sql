-- The start-up benchmark's office, loaded after the demo data: 20 more module panels listed in 1001's
-- panel list, 20 more menu entries with them, 60 shortcuts for 1001 and 240 employees on line.
-- The Shell runs without the message server here: the benchmark measures the Shell itself.
USE qevk_oa;

UPDATE xtsz SET `使用服务器` = '0';

INSERT INTO sys_menu (id, `上级`, `名称`, `状态图片`, `编号`, `工作路径`, `对应文件`, `最新执行接口`, `最新刷新接口`, `排序`)
  SELECT 400 + seq, 1 + seq % 12, CONCAT(ELT(1 + seq % 3, '最新房源', '最新客户', '最新公告'), seq),
         ELT(1 + seq % 3, 38, 39, 40), CAST(400 + seq AS CHAR), CONCAT('@', 400 + seq),
         ELT(1 + seq % 3, 'dll_房源.dll', 'dll_客户.dll', 'dll_公告.dll'),
         ELT(1 + seq % 3, '外部接口_房源_打开', '外部接口_客户_打开', '外部接口_公告_打开'),
         ELT(1 + seq % 3, '外部接口_房源_最新', '外部接口_客户_最新', '外部接口_公告_最新'), 100 + seq
  FROM seq_1_to_20;

UPDATE gxsz SET `界面外形框位置` =
  (SELECT CONCAT('|-1|301|302|[303]|', GROUP_CONCAT(seq ORDER BY seq SEPARATOR '|'), '|') FROM seq_401_to_420)
WHERE `员工编号` = '1001';

INSERT IGNORE INTO shortcuts (employee, menu_id, caption, image, sort_order)
  SELECT '1001', id, `名称`, `状态图片`, 100 + id FROM sys_menu WHERE `上级` <> 0 ORDER BY id LIMIT 60;

INSERT INTO personnel_file (`员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`, `入职日期`)
  SELECT CAST(2000 + seq AS CHAR), CONCAT('职员', seq), ELT(1 + seq % 2, '男', '女'),
         ELT(1 + seq % 4, '销售一部', '销售二部', '租赁部', '客户服务部'), '置业顾问',
         CONCAT('1390000', LPAD(seq, 4, '0')), '2020-01-01'
  FROM seq_1_to_220;
INSERT INTO gly (`管理员`, `个性设置_在线时长`, `锁定用户`)
  SELECT CAST(2000 + seq AS CHAR), seq * 3600000, '0' FROM seq_1_to_220;

-- Everyone with a staff record is on line except the locked 1012.
INSERT INTO presence (account, server_connection, address, since)
  SELECT `员工编号`, CONCAT('bench-', `员工编号`), '127.0.0.1', NOW() - INTERVAL 1 HOUR
  FROM personnel_file WHERE `员工编号` <> '1012';
